#pragma once

#include <dlfcn.h>

#include <string>

namespace base::shared_object {

// Opens a library the program loads at run time rather than links. Never closed: the library's handles
// and callbacks live as long as the process. Calls `refuse` (which throws) with the loader's reason
// when the file can't be loaded.
template <class Refuse>
void* Open(const std::string& file, Refuse&& refuse) {
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    refuse(file, reason ? reason : "no reason was given");
  }
  return handle;
}

// Points `function` at the named symbol of the library (or of the libraries it brings); calls `refuse`
// with "it has no <name>" when there is none.
template <class F, class Refuse>
void Resolve(void* handle, const std::string& file, const char* name, F& function, Refuse&& refuse) {
  dlerror();
  void* address = dlsym(handle, name);
  if (!address) refuse(file, std::string("it has no ") + name);
  function = reinterpret_cast<F>(address);
}

}  // namespace base::shared_object
