/*
 * Reads one line from standard input as a password, with echo switched off through termios where
 * the terminal allows it. The prompt and the closing newline go to stderr, which leaves stdout
 * free for command output. The saved terminal mode is restored before returning. On Windows only
 * the terminal check is made, and echo is left as it is.
 */
#include "cli/TerminalPassword.h"

#include <QTextStream>

#include <cstdio>
#include <string>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace kavdex {

std::optional<QString> readPasswordFromTerminal(const QString &prompt)
{
#ifdef Q_OS_WIN
    if (_isatty(_fileno(stdin)) == 0)
        return std::nullopt;
#else
    if (isatty(STDIN_FILENO) == 0)
        return std::nullopt;
    termios saved{};
    const bool canHide = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (canHide) {
        termios hidden = saved;
        hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // TCSAFLUSH also discards input typed ahead that was not read yet.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    }
#endif
    QTextStream(stderr) << prompt << Qt::flush;
    std::string line;
    int c = 0;
    while ((c = std::getchar()) != EOF && c != '\n')
        line.push_back(static_cast<char>(c));
#ifndef Q_OS_WIN
    if (canHide)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
#endif
    QTextStream(stderr) << '\n' << Qt::flush;
    // An empty line gives an empty string; only end of input with nothing read gives no value.
    if (c == EOF && line.empty())
        return std::nullopt;
    // The bytes are decoded with the local 8-bit encoding.
    return QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size()));
}

}  // namespace kavdex
