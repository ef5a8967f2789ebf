#pragma once
// The batch command ended by the system's signals as a builder expects: at
// once, and tidily.

namespace veldrake::cli {

// While this object lives, SIGINT (Ctrl-C), SIGTERM and SIGHUP end the
// process at once: no further picture is taken, every temporary file of a
// texture, preview or mesh on its way is removed (RemoveTemporariesForGood),
// every file that already took its name stays whole, and the exit status is
// 128 plus the signal's number (130, 143, 129), as a shell reports a program
// the signal ended. A signal ignored when the program started (INT in a
// background job of a script, HUP under nohup) stays ignored. A command
// joins with one line for its whole run, before it starts any thread:
//     const EndingOnSignals ending;
// On a system without these signals the object does nothing.
class EndingOnSignals {
public:
    EndingOnSignals();
    ~EndingOnSignals();
    EndingOnSignals(const EndingOnSignals &) = delete;
    EndingOnSignals &operator=(const EndingOnSignals &) = delete;
};

} // namespace veldrake::cli
