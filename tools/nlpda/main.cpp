// nlpda: the reference host. `nlpda jsonl` is the machine interface; every
// other command line runs the front end for people.
#include <cstring>
#include <iostream>

#include "run/front_end.h"
#include "run/heap_policy.h"
#include "module/jsonl.h"

int main(int argc, char **argv) {
    nlpda_tool::KeepFreedTreeMemory();
    if (argc >= 2 && std::strcmp(argv[1], "jsonl") == 0) return nlpda_tool::RunJsonl(std::cin, std::cout);
    std::ios::sync_with_stdio(false);  // the front end reads its input itself and writes only through std::cout
    return nlpda_tool::RunFrontEnd(argc, argv, std::cout, std::cerr);
}
