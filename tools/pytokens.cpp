// pytokens FILE...: prints the tokens of each Python file as the editor scans it.

#include "SynHighlighterPython.h"
#include "TokenDump.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::cerr << "usage: pytokens FILE...\n";
        return 2;
    }
    TSynPythonSyn highlighter; // one instance for the whole run, as one editor keeps it
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::cerr << "pytokens: " << argv[i] << ": " << std::strerror(errno) << '\n';
            status = 1;
            continue;
        }
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::cout << DumpLines(highlighter, SplitLines(text));
    }
    return status;
}
