#pragma once

// Which lock guards which members, and which functions take, let go of or
// need a lock, said so that clang's thread-safety analysis (-Wthread-safety)
// checks every use in the clang builds. Compilers without the attributes
// (g++, mingw-w64) see nothing.
#if defined(__has_attribute)
#if __has_attribute(guarded_by)
#define DRAVEL03_THREAD_ANNOTATION(x) __attribute__((x))
#endif
#endif
#ifndef DRAVEL03_THREAD_ANNOTATION
#define DRAVEL03_THREAD_ANNOTATION(x)
#endif

// A class whose objects are locks; `name` is how warnings call them.
#define CAPABILITY(name) DRAVEL03_THREAD_ANNOTATION(capability(name))

// A class whose objects hold a lock from their construction to their end.
#define SCOPED_CAPABILITY DRAVEL03_THREAD_ANNOTATION(scoped_lockable)

// A member read or written only with the lock `x` held.
#define GUARDED_BY(x) DRAVEL03_THREAD_ANNOTATION(guarded_by(x))

// A function called only with the locks held, which it leaves held.
#define REQUIRES(...) DRAVEL03_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))

// A function that takes the locks (none named: its own object) and leaves
// them held, or lets go of them.
#define ACQUIRE(...) DRAVEL03_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define RELEASE(...) DRAVEL03_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
