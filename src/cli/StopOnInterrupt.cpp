/*
 * Turns Ctrl+C into a stop request for a running transfer. The constructor publishes the caller's
 * flag in a process-wide atomic pointer and installs a platform handler; the handler only stores
 * true into whatever flag that pointer holds, and the destructor removes the handler and clears
 * the pointer. Both atomic types are required to be lock-free so that the handler can touch them
 * from signal context.
 */
#include "cli/StopOnInterrupt.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <csignal>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace kavdex {
namespace {

std::atomic<std::atomic<bool> *> stopFlag = nullptr;
static_assert(std::atomic<std::atomic<bool> *>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

#if defined(Q_OS_UNIX)

// Kept so that removeHandler can restore the SIGINT disposition that was in place before.
struct sigaction previousAction {};

extern "C" void requestStop(int)
{
    if (std::atomic<bool> *flag = stopFlag.load())
        flag->store(true);
}

bool installHandler()
{
    struct sigaction action {};
    action.sa_handler = requestStop;
    // SA_RESETHAND brings back the default action after the first delivery, so a second Ctrl+C
    // ends the program.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGINT, &action, &previousAction) == 0;
}

void removeHandler()
{
    ::sigaction(SIGINT, &previousAction, nullptr);
}

#elif defined(Q_OS_WIN)

std::atomic<bool> interruptedOnce = false;

BOOL WINAPI requestStop(DWORD type)
{
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT)
        return FALSE;
    // exchange returns the old value: the first event sees false and sets the flag, and every
    // later one sees true and falls through to the default handler.
    if (interruptedOnce.exchange(true))
        return FALSE;  // the second one: the default handler ends the program
    if (std::atomic<bool> *flag = stopFlag.load())
        flag->store(true);
    return TRUE;
}

bool installHandler()
{
    // Reset so that each new guard gets its own first Ctrl+C.
    interruptedOnce.store(false);
    return SetConsoleCtrlHandler(requestStop, TRUE) != 0;
}

void removeHandler()
{
    SetConsoleCtrlHandler(requestStop, FALSE);
}

#else

// On other platforms nothing is installed, and an interrupt never sets the flag.
bool installHandler()
{
    return false;
}
void removeHandler() {}

#endif

}  // namespace

StopOnInterrupt::StopOnInterrupt(std::atomic<bool> *flag)
{
    if (flag == nullptr)
        return;
    // The flag is stored before installation, so a signal arriving right away already finds it.
    stopFlag.store(flag);
    installed_ = installHandler();
}

StopOnInterrupt::~StopOnInterrupt()
{
    if (installed_)
        removeHandler();
    // Cleared even when installation failed, because the constructor stored the flag before
    // trying.
    stopFlag.store(nullptr);
}

}  // namespace kavdex
