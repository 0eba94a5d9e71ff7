// The help text of the node's command-line and configuration-file options.
// The text is documentation only: the defaults it quotes are fixed words of the text, and
// each option's effective default belongs to the code that reads the option. Help texts
// and headings pass through the translation hook; option names and the column they fill
// never change, so a longer translation only lengthens its own line. Nothing here locks.
#pragma once

#include <string>

// The whole text, built anew on each call; it ends with the newline of its last line.
std::string HelpMessage();
