// Linked into the test programs of the ThreadSanitizer build only. QProcess starts a program
// with clone(CLONE_VM | CLONE_VFORK): the child runs in the parent's memory, and
// ThreadSanitizer's clone interceptor, which takes every clone for a fork, then resets the
// parent's own record of its threads and locks, and reports races where there are none. As
// ThreadSanitizer does with vfork, such a child becomes an ordinary fork.
#include <cstdarg>
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

extern "C" int clone(int (*fn)(void*), void* stack, int flags, void* arg, ...) {
    va_list rest;
    va_start(rest, arg);
    pid_t* parent_tid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    pid_t* child_tid = va_arg(rest, pid_t*);
    va_end(rest);
    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    static const auto next = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    if ((flags & CLONE_VM) && (flags & CLONE_VFORK))
        flags &= ~(CLONE_VM | CLONE_VFORK);
    return next(fn, stack, flags, arg, parent_tid, tls, child_tid);
}
