#pragma once

namespace base {

// Marks a run-time library load (dlopen and the library's own start, such as curl_global_init) as under
// way. The process's exit waits for every load under way before the loader runs the libraries'
// finalizers: a load still initialising OpenSSL on a pool thread while `exit` tears down the libraries it
// stands on crashes the process on its way out. A load asked for once the exit has begun is refused with
// an InvalidOperationException, since nothing would be left to use it.
class LibraryLoad {
 public:
  LibraryLoad();
  ~LibraryLoad();
  LibraryLoad(const LibraryLoad&) = delete;
  LibraryLoad& operator=(const LibraryLoad&) = delete;

  // Waits for the loads under way and refuses new ones. A program calls it as `main` returns, before
  // the exit's handlers run (OpenSSL registers one that frees what a load under way is still starting);
  // the first load also registers it with the exit, for any other way out. Waits five seconds at most: a
  // load that never ends must not make the exit endless either.
  static void FinishAll();
  // How many loads are under way: for tests.
  static int UnderWay();
};

}  // namespace base
