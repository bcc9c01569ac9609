#include <cstring>
#include <iostream>

#include "jsonl.h"

int main(int argc, char **argv) {
    if (argc >= 2 && std::strcmp(argv[1], "jsonl") == 0) return nlpda_tool::RunJsonl(std::cin, std::cout);
    std::cerr << "nlpda: only `nlpda jsonl` is available in this build\n";
    return 2;
}
