// The converter's vocabulary: the names its readers are known by and the
// say-as types, compared byte for byte.
#pragma once

namespace nlpda {

inline constexpr char kDigitsReaderName[] = "xnd";
inline constexpr char kCardinalReaderName[] = "xn";
inline constexpr char kOrdinalReaderName[] = "xord";
inline constexpr char kMonthReaderName[] = "xmonth";

inline constexpr char kCardinalType[] = "cardinal";
inline constexpr char kOrdinalType[] = "ordinal";
inline constexpr char kDigitsType[] = "digits";
inline constexpr char kCharactersType[] = "characters";

}  // namespace nlpda
