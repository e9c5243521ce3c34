/*
 * Holds the fixed control commands in sheet order and hands them out as a read-only span.
 */
#include "config/ControlCommands.h"

#include <array>

namespace kavdex {

namespace {

// The heading row has a null command, which the sheet builder turns into an empty one, and the
// commands are read there as Latin-1. Each output group lists switching on, switching off and
// toggling, with commands ending in 1, 0 and ! respectively.
constexpr std::array kFixedCommands{
    ControlCommand{u"# KOMENDY STERUJĄCE", nullptr},
    ControlCommand{u"# Zresetuj zdalnie urządzenie", "*R"},
    ControlCommand{u"# Uzbrój centralkę", "*A1"},
    ControlCommand{u"# Rozbrój centralkę", "*A0"},
    ControlCommand{u"# Załącz wyjście 1 (bistabilne)", "*W11"},
    ControlCommand{u"# Załącz wyjście 3 (bistabilne)", "*W31"},
    ControlCommand{u"# Załącz wyjście 4 (bistabilne)", "*W41"},
    ControlCommand{u"# Wyłącz wyjście 1 (bistabilne)", "*W10"},
    ControlCommand{u"# Wyłącz wyjście 3 (bistabilne)", "*W30"},
    ControlCommand{u"# Wyłącz wyjście 4 (bistabilne)", "*W40"},
    ControlCommand{u"# Zmień stan wyjścia 1 na przeciwny (bistabilne)", "*W1!"},
    ControlCommand{u"# Zmień stan wyjścia 3 na przeciwny (bistabilne)", "*W3!"},
    ControlCommand{u"# Zmień stan wyjścia 4 na przeciwny (bistabilne)", "*W4!"},
    ControlCommand{u"# Załącz wyjście 1 ekspandera (bistabilne)", "*E11"},
    ControlCommand{u"# Załącz wyjście 2 ekspandera (bistabilne)", "*E21"},
    ControlCommand{u"# Załącz wyjście 3 ekspandera (bistabilne)", "*E31"},
    ControlCommand{u"# Załącz wyjście 4 ekspandera (bistabilne)", "*E41"},
    ControlCommand{u"# Wyłącz wyjście 1 ekspandera (bistabilne)", "*E10"},
    ControlCommand{u"# Wyłącz wyjście 2 ekspandera (bistabilne)", "*E20"},
    ControlCommand{u"# Wyłącz wyjście 3 ekspandera (bistabilne)", "*E30"},
    ControlCommand{u"# Wyłącz wyjście 4 ekspandera (bistabilne)", "*E40"},
    ControlCommand{u"# Zmień stan wyjścia 1 ekspandera na przeciwny (bistabilne)", "*E1!"},
    ControlCommand{u"# Zmień stan wyjścia 2 ekspandera na przeciwny (bistabilne)", "*E2!"},
    ControlCommand{u"# Zmień stan wyjścia 3 ekspandera na przeciwny (bistabilne)", "*E3!"},
    ControlCommand{u"# Zmień stan wyjścia 4 ekspandera na przeciwny (bistabilne)", "*E4!"},
};

}  // namespace

// The span views static storage, so it stays valid for the life of the program.
std::span<const ControlCommand> fixedControlCommands()
{
    return kFixedCommands;
}

}  // namespace kavdex
