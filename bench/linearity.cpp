#include "linearity.h"

#include <algorithm>

#include "stopwatch.h"
#include "throughput.h"

namespace nlpda_bench {
namespace {

constexpr std::int64_t kNotTimed = -1;
constexpr std::size_t kMaxRepeats = 1000;

std::size_t Index(Step step) { return static_cast<std::size_t>(step); }

// Times fn and keeps the best in *best.
template <typename Fn>
void TimeInto(std::int64_t *best, Fn &&fn) {
    const std::int64_t start = NowNs();
    fn();
    const std::int64_t elapsed = NowNs() - start;
    if (*best == kNotTimed || elapsed < *best) *best = elapsed;
}

StepTimes TimeShape(const ShapeSource &source, LangInterface *iface, const Shape &shape, std::size_t units,
                    std::size_t unit_budget) {
    StepTimes times;
    times.units = units;
    times.ns.fill(kNotTimed);
    const std::u16string text = shape.text(source, units);
    const std::size_t repeats = std::clamp<std::size_t>(unit_budget / std::max<std::size_t>(units, 1), 1, kMaxRepeats);
    for (std::size_t i = 0; i < repeats; ++i) {
        if (!text.empty())
            TimeInto(&times.ns[Index(Step::kSegmentation)], [&] { SegmentText(iface, text); });
        nlpda_tool::UttPtr root = NewDanishRoot();
        Item tree = root.get();
        TimeInto(&times.ns[Index(Step::kTreeBuilding)], [&] { shape.build(source, units, text, tree); });
        TimeInto(&times.ns[Index(Step::kToken2Word)], [&] { iface->Token2Word(iface, tree); });
        TimeInto(&times.ns[Index(Step::kWord2Phrase)], [&] { iface->Word2Phrase(iface, tree); });
        TimeInto(&times.ns[Index(Step::kWord2Phone)], [&] { iface->Word2Phone(iface, tree); });
    }
    return times;
}

}  // namespace

const char *StepName(Step step) {
    switch (step) {
        case Step::kSegmentation: return "segmentation";
        case Step::kTreeBuilding: return "tree building";
        case Step::kToken2Word: return "Token2Word";
        case Step::kWord2Phrase: return "Word2Phrase";
        case Step::kWord2Phone: return "Word2Phone";
        case Step::kCount: break;
    }
    return "?";
}

std::vector<ShapeTimes> RunLinearity(const ShapeSource &source, LangInterface *iface, const LinearSizes &sizes,
                                     std::size_t unit_budget) {
    std::vector<ShapeTimes> all;
    for (const Shape &shape : AllShapes()) {
        ShapeTimes times;
        times.shape = &shape;
        times.small = TimeShape(source, iface, shape, sizes.small, unit_budget);
        times.middle = TimeShape(source, iface, shape, sizes.middle, unit_budget);
        times.large = TimeShape(source, iface, shape, sizes.large, unit_budget);
        all.push_back(times);
    }
    return all;
}

}  // namespace nlpda_bench
