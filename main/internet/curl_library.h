#pragma once

#include <curl/curl.h>

namespace zr {

// libcurl's functions that an upload uses, from the library loaded on the first upload: most
// sessions never upload, and libcurl brings some 4 MB of its TLS, SSH and Kerberos libraries
// into memory when it is loaded.
struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_cleanup) easy_cleanup;
};

// The library, loaded and initialised once; nullptr when it cannot be loaded.
const CurlLibrary* curl_library();

} // namespace zr
