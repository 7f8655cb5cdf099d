#pragma once
// C++20 coroutines for every build: the browser's C++ library (libc++ 14)
// still has them as <experimental/coroutine> only.
#if __has_include(<coroutine>)
#include <coroutine>
namespace tess::co {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace tess::co
#else
#include <experimental/coroutine>
namespace tess::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace tess::co
#endif
