// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/verbose_report.h"

namespace nlpda_tool {

std::string VerboseReport(const Utterance &utterance, const std::string &name) {
    const std::string where = "nlpda: " + name + ": utterance " + std::to_string(utterance.number) + ": ";
    std::string report;
    for (const PassedOver &stretch : utterance.passed_over)
        report += where + "passed over «" + stretch.text + "» (characters " + std::to_string(stretch.span.offset) +
                  " to " + std::to_string(stretch.span.offset + stretch.span.length) + ")\n";
    for (const std::string &note : utterance.notes) report += where + note + '\n';
    return report;
}

std::string ReportLines(const std::vector<std::string> &messages) {
    std::string report;
    for (const std::string &message : messages) report += "nlpda: " + message + '\n';
    return report;
}

}  // namespace nlpda_tool
