/* Logs a monotonic timestamp per buffer swap, so that a window's longest gap between frames can be read
 * from outside the program. Preloaded (LD_PRELOAD) into a program whose window swaps through GLX; the
 * file is named by QX_SWAP_LOG and gets one line per swap: seconds.nanoseconds of CLOCK_MONOTONIC (the
 * clock Python's time.monotonic reads on Linux).
 *
 * GLFW finds glXSwapBuffers with dlsym on its own handle of libGL, which a preloaded definition does not
 * reach: the lookup itself is wrapped too, and answers the wrapper for that one name. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef void (*SwapFunction)(void *display, unsigned long drawable);
typedef void *(*LookupFunction)(void *handle, const char *name);

static pthread_once_t once = PTHREAD_ONCE_INIT;
static LookupFunction realLookup;
static SwapFunction realSwap;
static int logFile = -1;

static void Start(void) {
  /* The real lookup by version: asking dlsym for "dlsym" would answer this file's own. */
  realLookup = (LookupFunction)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34");
  if (!realLookup) realLookup = (LookupFunction)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5");
  const char *path = getenv("QX_SWAP_LOG");
  if (path && *path) logFile = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
}

static void Note(void) {
  if (logFile < 0) return;
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[48];
  const int length = snprintf(line, sizeof line, "%lld.%09ld\n", (long long)now.tv_sec, now.tv_nsec);
  /* One write per line with O_APPEND: lines never interleave, and a failed write only loses a line. */
  if (length > 0 && write(logFile, line, (size_t)length) < 0) return;
}

void glXSwapBuffers(void *display, unsigned long drawable) {
  pthread_once(&once, Start);
  if (!realSwap) {
    void *gl = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!gl) gl = dlopen("libGL.so.1", RTLD_LAZY);
    if (gl && realLookup) realSwap = (SwapFunction)realLookup(gl, "glXSwapBuffers");
  }
  if (realSwap) realSwap(display, drawable);
  Note();
}

void *dlsym(void *handle, const char *name) {
  pthread_once(&once, Start);
  if (!realLookup) return NULL;
  void *found = realLookup(handle, name);
  if (found && strcmp(name, "glXSwapBuffers") == 0) {
    /* A lookup in the global scope finds this file's wrapper: only another library's is the real one. */
    if (!realSwap && found != (void *)glXSwapBuffers) realSwap = (SwapFunction)found;
    return (void *)glXSwapBuffers;
  }
  return found;
}
