// nlpda: the reference host. `nlpda jsonl` is the machine interface; every
// other command line runs the front end for people.
#include <cstring>
#include <iostream>

#include "front_end.h"
#include "jsonl.h"

int main(int argc, char **argv) {
    std::ios::sync_with_stdio(false);
    if (argc >= 2 && std::strcmp(argv[1], "jsonl") == 0) return nlpda_tool::RunJsonl(std::cin, std::cout);
    return nlpda_tool::RunFrontEnd(argc, argv, std::cout, std::cerr);
}
