// nlpda: the reference host. `nlpda jsonl` is the machine interface; every
// other command line runs the front end for people. Both write stdout
// through a checked buffer, and end on SIGINT or SIGTERM between utterances.
#include <unistd.h>

#include <cstring>
#include <iostream>

#include "input/byte_source.h"
#include "module/jsonl.h"
#include "output/checked_output.h"
#include "run/front_end.h"
#include "run/heap_policy.h"
#include "run/interruption.h"
#include "run/standard_streams.h"

int main(int argc, char **argv) {
    nlpda_tool::GuardClosedStandardDescriptors();
    nlpda_tool::ReportBrokenPipesAsErrors();
    nlpda_tool::CatchInterrupts();
    nlpda_tool::KeepFreedTreeMemory();
    std::ios::sync_with_stdio(false);  // both commands read their input themselves and write only through out
    nlpda_tool::CheckedOutput out(STDOUT_FILENO);
    if (argc >= 2 && std::strcmp(argv[1], "jsonl") == 0) {
        nlpda_tool::FileSource in = nlpda_tool::FileSource::Stdin();
        return nlpda_tool::RunJsonl(in, out, std::cerr);
    }
    return nlpda_tool::RunFrontEnd(argc, argv, out, std::cerr);
}
