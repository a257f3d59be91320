/*
 * Loads libcurl at run time, resolves the functions an upload uses into one static table, and
 * initialises the library once. curl_library loads on its first call and keeps the outcome, so a
 * failed load is never retried.
 */
#include "curl_library.h"

#include <dlfcn.h>

namespace zr {

namespace {

template <typename Function> bool resolve(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

CurlLibrary* load() {
    // Kept for the life of the program: its handles may outlive any one session.
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    static CurlLibrary library;
    // Stops at the first name not found; any one missing function makes the whole library
    // unusable.
    const bool complete =
        resolve(handle, "curl_global_init", library.global_init) &&
        resolve(handle, "curl_multi_init", library.multi_init) &&
        resolve(handle, "curl_multi_cleanup", library.multi_cleanup) &&
        resolve(handle, "curl_multi_add_handle", library.multi_add_handle) &&
        resolve(handle, "curl_multi_remove_handle", library.multi_remove_handle) &&
        resolve(handle, "curl_multi_perform", library.multi_perform) &&
        resolve(handle, "curl_multi_poll", library.multi_poll) &&
        resolve(handle, "curl_multi_info_read", library.multi_info_read) &&
        resolve(handle, "curl_easy_init", library.easy_init) &&
        resolve(handle, "curl_easy_setopt", library.easy_setopt) &&
        resolve(handle, "curl_easy_cleanup", library.easy_cleanup);
    if (!complete || library.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return nullptr;
    return &library;
}

} // namespace

const CurlLibrary* curl_library() {
    // Initialised exactly once, even if first calls happen at the same time on several threads.
    static const CurlLibrary* const library = load();
    return library;
}

} // namespace zr
