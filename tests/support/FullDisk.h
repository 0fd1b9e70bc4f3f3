// A full disk for one piece of a test: the piece runs in a child process whose files cannot grow
// past a size (a write beyond it fails as on a full disk, EFBIG instead of ENOSPC). The child's
// own checks do not reach the test; it answers with its exit code.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>

// The exit code of tBody() run on a disk that holds files of at most tBytes; -1 when the child
// did not exit by itself.
template <class Body>
int OnAFullDisk(size_t tBytes, Body tBody) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
        const rlimit limit{tBytes, tBytes};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(100);
        _exit(tBody());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
