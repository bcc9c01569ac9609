#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Writes the seed corpora fuzz/corpus/<target>/ from the edge cases of each
step. The encoders mirror the decoders of the targets (fuzz/support/*.cpp and
fuzz/targets/*.cpp): change one and the other must follow. Run by hand after
such a change; CI never writes into the repository.

    fuzz/make_corpus.py            rewrite every corpus
    fuzz/make_corpus.py readers    rewrite one
"""
import pathlib
import struct
import sys

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"

RAW_UNIT = 0xF0  # a byte at or above it reads the next two bytes as a raw unit
NO = 1           # a byte for which OneIn(n) is false, whatever n > 1
YES = 0          # a byte for which OneIn(n) is true


def unit(value):
    return struct.pack("<H", value)


def utf16_units(text):
    data = text.encode("utf-16-le", "surrogatepass")
    return [struct.unpack_from("<H", data, i)[0] for i in range(0, len(data), 2)]


def wide(text):
    """WideText / IpaText: a length unit, then every unit raw."""
    units = utf16_units(text)
    out = bytearray(unit(len(units)))
    for u in units:
        out += bytes([RAW_UNIT]) + unit(u)
    return bytes(out)


def failing_allocation(n):
    """FailingAllocationIndex: none, or the n-th allocation (1-based)."""
    return bytes([NO]) if n == 0 else bytes([YES]) + struct.pack("<I", n - 1)


def short_bytes(data):
    """FuzzInput::Bytes: a length byte, then the bytes."""
    assert len(data) < 256
    return bytes([len(data)]) + data


# ---- pronunciations (support/scripted_lexicon.cpp) --------------------------

ANNOUNCE_EXACT, ANNOUNCE_HALF, ANNOUNCE_LONGER, ANNOUNCE_EDGE, ANNOUNCE_RANDOM = range(5)
EDGE_LENGTHS = [0, -1, -(2**31), 2**31 - 1, 1, 1022, 1023, 1024, 1025, 2047, 2048, 1 << 20]


def answer(pron, announce=ANNOUNCE_EXACT, extra=0, terminated=True):
    """One PronAnswer: the text as raw bytes (PronText mode 0), then its length."""
    data = pron.encode("latin-1") if isinstance(pron, str) else pron
    assert len(data) <= 8192
    out = bytearray([0]) + unit(len(data)) + data
    out.append(announce)
    if announce == ANNOUNCE_LONGER:
        out.append(extra)
    elif announce == ANNOUNCE_EDGE:
        out.append(EDGE_LENGTHS.index(extra))
    elif announce == ANNOUNCE_RANDOM:
        out += struct.pack("<I", extra)
    out.append(NO if terminated else YES)
    return bytes(out)


def repeated_fields(fields, repeats):
    """PronText mode 2: a pattern of field indexes (with separators), repeated."""
    out = bytearray([2, len(fields) - 1])
    for index, separator in fields:
        out += bytes([index, 0, separator])  # no tone digit (index < 0x80), one separator
    out += unit(repeats)
    return bytes(out) + bytes([ANNOUNCE_EXACT, NO])


def answers(*items, max_answers):
    assert len(items) <= max_answers
    return bytes([len(items)]) + b"".join(items)


# ---- trees (support/tree_decoder.cpp) ---------------------------------------

OP_OPEN, OP_CLOSE, OP_FEATURE, OP_TOKEN, OP_WORD, OP_BREAK, OP_SUB, OP_PHONEME, OP_LANGUAGE = range(9)
TYPES = ["text", "digit", "punc", "", "Text", "digits"]
LANGUAGES = ["da-DK", "da-DK", "en-US", "", "da", "DA-DK", "da-DK "]
KEYS = ["tag", "type", "text", "alias", "ph", "time", "name", "delay", "xml:lang", "flag", "break", "tone", "",
        "tag "]
TAGS = ["token", "sub", "phoneme", "break", "word", "syllable", "phone", "say-as", "", "Token"]


def feature(key, value):
    out = bytearray([OP_FEATURE, KEYS.index(key)])
    if key == "tag":
        out.append(TAGS.index(value))
    elif key == "type":
        out.append(TYPES.index(value))
    elif key == "xml:lang":
        out.append(LANGUAGES.index(value))
    else:
        out += wide(value)
    return bytes(out)


def token(kind, text):
    """A token with a "type" and a text daughter."""
    return bytes([OP_TOKEN, NO, TYPES.index(kind), NO, NO, NO]) + wide(text)


def untyped_token_with_tagged_daughter(text):
    return bytes([OP_TOKEN, YES, NO, YES]) + feature("tag", "word")[1:] + bytes([NO]) + wide(text)


def word(name):
    return bytes([OP_WORD, NO]) + wide(name) + bytes([NO])


def break_item(time=None):
    if time is None:
        return bytes([OP_BREAK, YES, NO])
    return bytes([OP_BREAK, NO]) + wide(time) + bytes([NO])


def sub(alias=None):
    if alias is None:
        return bytes([OP_SUB, YES, NO])
    return bytes([OP_SUB, NO]) + wide(alias) + bytes([NO])


def phoneme(ph, text, tagged_daughter=False):
    out = bytearray([OP_PHONEME, NO]) + wide(ph) + bytes([NO])
    if tagged_daughter:
        out += bytes([YES]) + feature("tag", "token")[1:]
    else:
        out += bytes([NO])
    return bytes(out) + wide(text)


def opened(*ops):
    return bytes([OP_OPEN]) + b"".join(ops) + bytes([OP_CLOSE])


def language(tag):
    return bytes([OP_LANGUAGE, LANGUAGES.index(tag)])


def tokens(*pairs):
    return b"".join(token(kind, text) for kind, text in pairs)


def words(*names):
    return b"".join(word(name) for name in names)


def tree_steps_input(ops, pron_answers=None, order=0, steps=(0, 1, 2, 0, 1, 2), root_danish=True, failing=0):
    """Step order, a failing allocation, lexicon answers (at most 8), the root's language, the tree."""
    assert len(steps) <= 6
    out = bytearray([order]) + bytes(steps) + bytes(6 - len(steps))
    out += failing_allocation(failing)
    out.append(YES)  # up to eight answers
    out += pron_answers if pron_answers is not None else answers(answer("h a:2 n ! -d @ n"), max_answers=8)
    out.append(NO if root_danish else YES)
    return bytes(out) + ops


# ---- the targets -------------------------------------------------------------

def segment_walk():
    texts = [
        "", "Hej, verden!", "Mødet kl. 10:30 à 200 kr.", "12 ab", "5", "$", "€5", "-5", "abcödef", "xü",
        "Hej (", "Hej (ö", "a((", "a(", "ok“", "(a", "‘a", "’a", "(", "((", "((a", "{{x", "(ö", "(€5", " a",
        "  ", ",a", "-", "öabc", "ä", "a\u000b", "abc1", "æbler", "åÅx", "123abc", "...", "$$", "€€5", "°C",
        "℃", "  \t\nx", "ööabc", "ÀÁÂÃÄ", "a-b", "½", "§x", "ÿ", "\u000b\u000bA", "中文 ", "Kom du 3. maj?",
        "a\ud800b\udc00", "Hej\u0000skjult", "🙂 Danmark 😀",
    ]
    return {f"text_{i:02d}": wide(text) for i, text in enumerate(texts)}


READER_NAMES = ["xnd", "xn", "xord", "xmonth", "", "XN", "xnd "]
SAY_AS_TYPES = ["cardinal", "ordinal", "digits", "characters", "", "date", "Cardinal"]
SEPARATORS = [",", ".", " ", "", ",.", "\xa0", "0"]


def reader_input(name, text, say_as=False, prefill=None, null_out=False, sep1=None, sep2=None,
                 null_text=False, failing=0):
    out = bytearray([NO])  # the Danish converter
    out += failing_allocation(failing)
    out.append(1 if say_as else 0)
    names = SAY_AS_TYPES if say_as else READER_NAMES
    if name in names:
        out.append(names.index(name))
    else:
        out += bytes([len(names)]) + short_bytes(name.encode())
    for sep in (sep1, sep2):
        if sep is None:
            out.append(0)
        else:
            out += bytes([1, SEPARATORS.index(sep)])
    if null_out:
        out.append(0)
    elif prefill is not None:
        out += bytes([1]) + short_bytes(prefill.encode())
    else:
        out.append(2)
    out.append(YES if null_text else NO)
    return bytes(out) + text.encode()


def readers():
    cases = {}
    for i, text in enumerate(["000", "", "abc", "-42", "1001", "2000000", "1000000000000", "1.234.567",
                              "999999999999999", "1234567890123456", "0001234567890123456"]):
        cases[f"xn_{i:02d}"] = reader_input("xn", text)
    cases["xn_failing"] = reader_input("xn", "1234", failing=1)
    cases["cardinal_failing"] = reader_input("cardinal", "-12,5", say_as=True, failing=3)
    cases["characters_failing"] = reader_input("characters", "abc" * 100, say_as=True, failing=2)
    cases["xn_prefilled"] = reader_input("xn", "7", prefill="abc")
    cases["xn_prefilled_blank"] = reader_input("xn", "7", prefill="abc ")
    cases["xn_null_out"] = reader_input("xn", "12", null_out=True)
    cases["xn_null_text"] = reader_input("xn", "", null_text=True)
    cases["xnd_dash"] = reader_input("xnd", "12-34")
    cases["xnd_letter"] = reader_input("xnd", "x")
    for i, text in enumerate(["2", "3.", "21", "30", "75", "101", "200", "1001", "1100", "2500000",
                              "1000000000000", "00", "1234567890123456"]):
        cases[f"xord_{i:02d}"] = reader_input("xord", text)
    cases["xord_prefilled"] = reader_input("xord", "5", prefill="den")
    for i, text in enumerate(["03", "12", "0", "13", "-1", "99999999999"]):
        cases[f"xmonth_{i:02d}"] = reader_input("xmonth", text)
    cases["unknown_reader"] = reader_input("xdate", "12")
    for i, text in enumerate(["-12,5", "+3", "3,05", "-", "1.234,5", "1,2,3", "12-", "  7  ", ",5",
                              "1" * 40 + ",0000000000000000001"]):
        cases[f"cardinal_{i:02d}"] = reader_input("cardinal", text, say_as=True)
    cases["cardinal_seps"] = reader_input("cardinal", "1 234.5", say_as=True, sep1=".", sep2=" ")
    cases["cardinal_empty_seps"] = reader_input("cardinal", "12,5", say_as=True, sep1="", sep2="")
    cases["cardinal_prefilled"] = reader_input("cardinal", "12", say_as=True, prefill="abc")
    cases["ordinal"] = reader_input("ordinal", "7", say_as=True)
    cases["digits"] = reader_input("digits", "2024", say_as=True)
    cases["characters"] = reader_input("characters", "A1 b", say_as=True)
    cases["characters_blanks"] = reader_input("characters", " \t \t", say_as=True)
    cases["characters_prefilled"] = reader_input("characters", "ab", say_as=True, prefill="xyz")
    cases["characters_utf8"] = reader_input("characters", "æø 5€", say_as=True)
    cases["date"] = reader_input("date", "12", say_as=True)
    cases["empty_type"] = reader_input("", "12", say_as=True)
    return cases


def tree_steps():
    ten_words = words(*["hane"] * 10)
    seven_vowels = words(*["aeiouya"] * 7)
    return {
        "kom_du_3_maj": tree_steps_input(tokens(("text", "Kom"), ("text", "du"), ("digit", "3"), ("punc", "."),
                                                ("text", "maj"), ("punc", "?"))),
        "digits_907": tree_steps_input(tokens(("digit", "907"))),
        "digit_not_digits": tree_steps_input(tokens(("digit", "9a7?"), ("digit", ""))),
        "untyped_tagged_daughter": tree_steps_input(untyped_token_with_tagged_daughter("hus")),
        "other_language": tree_steps_input(opened(language("en-US"), tokens(("text", "house")), sub("Mr"),
                                                  phoneme("haʊs", "house"))),
        "two_sentences_question": tree_steps_input(tokens(("text", "Han"), ("text", "kom"), ("punc", "."),
                                                          ("text", "Kommer"), ("text", "du"), ("punc", "?"))),
        "question_then_bang": tree_steps_input(tokens(("text", "Nej"), ("punc", "?!"), ("punc", "."))),
        "sub_alias": tree_steps_input(sub("Dansk 3. plads") + sub() + sub("") + sub("a" * 1500 + " b")),
        "phoneme_tagged_daughter": tree_steps_input(phoneme("ˈhʉːs", "hus", tagged_daughter=True)),
        "phoneme_word": tree_steps_input(phoneme("ˈhʉːˀs", "hus") + tokens(("punc", "?"))),
        "comma": tree_steps_input(words("hund", "kat") + tokens(("punc", ",")) + words("mus")),
        "colon": tree_steps_input(words("hund", "kat") + tokens(("punc", ":")) + words("mus")),
        "quote_then_stop": tree_steps_input(words("han", "sagde") + tokens(("punc", "”"), ("punc", "."))
                                            + words("nej")),
        "break_then_stop": tree_steps_input(words("en", "to") + break_item("500ms") + tokens(("punc", "."))
                                            + words("tre") + break_item() + break_item("1s")),
        "ten_words": tree_steps_input(ten_words),
        "seven_vowel_words": tree_steps_input(seven_vowels),
        "long_word_first": tree_steps_input(words("a" * 25, "kat")),
        "many_short_words": tree_steps_input(words(*["x"] * 300)),
        "vowel_classes": tree_steps_input(words("YyÄËÏÖÜ", "123", "ÀÁÂÈÉÊÌÍÎÒÓÔÙÚÛ")),
        "punc_empty_text": tree_steps_input(words("ja") + tokens(("punc", "")) + words("nej")),
        "punc_no_daughter": tree_steps_input(words("ja") + bytes([OP_TOKEN, NO, TYPES.index("punc"), YES])
                                             + words("nej")),
        "nameless_word": tree_steps_input(bytes([OP_WORD, YES, NO]) + words("kat")),
        "no_words": tree_steps_input(break_item("1s") + tokens(("punc", "."))),
        "nested": tree_steps_input(opened(opened(opened(tokens(("text", "dybt")), language("da-DK"),
                                                        tokens(("digit", "42")))))),
        "steps_reversed": tree_steps_input(tokens(("text", "Kom"), ("punc", "?")), order=0xC2, steps=(2, 1, 0)),
        "steps_repeated": tree_steps_input(tokens(("text", "hund"), ("digit", "12")), order=0xC5,
                                           steps=(0, 0, 1, 1, 2, 2)),
        "failing_allocation": tree_steps_input(tokens(("text", "Kom"), ("text", "du"), ("digit", "3"),
                                                      ("punc", "."), ("text", "maj"), ("punc", "?")), failing=20),
        "lexicon_lies": tree_steps_input(tokens(("text", "hund"), ("text", "kat")),
                                         answers(answer("h u n ! d", ANNOUNCE_LONGER, 40, terminated=False),
                                                 answer("k a t", ANNOUNCE_EDGE, 1024), max_answers=8)),
    }


def word2phone_input(names, *pron_answers, lexicon_id=None):
    """Plain Danish words, then the lexicon id and the answers (at most 16)."""
    out = bytearray([len(names) - 1])
    for name in names:
        out += bytes([2, 3]) + wide(name)  # no parent; a name
    if lexicon_id is None:
        out.append(NO)
    else:
        out += bytes([YES]) + struct.pack("<I", lexicon_id)
    return bytes(out) + answers(*pron_answers, max_answers=16)


def word2phone():
    prons = {
        "hane": "h a:2 n ! -d @ n", "a_i": "a i", "a_s_i": "a s i", "a_m_s_i": "a m s i",
        "a_f_m_s_i": "a f m s i", "a_m_f_s_i": "a m f s i", "a_s_f_j_i": "a s f j i",
        "a_s_f_j_m_i": "a s f j m i", "a_m_s_f_j_i": "a m s f j i", "five_no_fall": "a s f s f j i",
        "five_fall": "a f s h j m i", "silence": "a m SIL s i", "no_vowel": "s f", "tones": "h1 a:2 n",
        "tone_later": "h a s2 e1", "tone_3": "a:3", "tone_0": "a:0", "stod_first": "! a",
        "stod_twice": "n ! ! a", "separators_only": " - | ", "bar_tab": "a|b-c\td", "han": "h a n !",
        "mor": "m o: r", "osd": "O s d", "lame": "l a m @", "aln": "a l n", "nalmin": "n a l ! m i N",
        "six_consonants": "a s f s f s f i", "seven_consonants": "a s s s s s s s i",
        "misspelt": "h zz a n! 1 :", "long_field": "a " + "s" * 40 + " i", "high_bytes": b"a \x80\xff i",
    }
    cases = {name: word2phone_input(["ord"], answer(pron)) for name, pron in prons.items()}
    cases["empty_pron"] = word2phone_input(["ord"], answer("", ANNOUNCE_LONGER, 3))
    cases["pron_1023"] = word2phone_input(["ord"], answer(("a " * 512)[:1023]))
    cases["pron_1024"] = word2phone_input(["ord"], answer(("a " * 512)[:1024]))
    cases["grow_then_shrink"] = word2phone_input(["langt", "kort"], answer("s a " * 700), answer("k a t"))
    cases["no_terminator_after_growth"] = word2phone_input(
        ["langt", "kort"], answer("s a " * 700, terminated=False), answer("k o r t", ANNOUNCE_HALF, terminated=False))
    cases["announced_longer"] = word2phone_input(["ord"], answer("h a n", ANNOUNCE_LONGER, 60, terminated=False))
    cases["announced_half"] = word2phone_input(["ord"], answer("h a: n ! d @ n", ANNOUNCE_HALF))
    for length in EDGE_LENGTHS:
        cases[f"announced_{length & 0xFFFFFFFF:08x}"] = word2phone_input(
            ["ord", "ord"], answer("h a n", ANNOUNCE_EDGE, length, terminated=False), answer("a"))
    cases["announced_random"] = word2phone_input(["ord"], answer("a n", ANNOUNCE_RANDOM, 70000))
    cases["lexicon_id"] = word2phone_input(["ord"], answer("a n"), lexicon_id=0x12345)
    cases["unknown_word"] = word2phone_input(["ord", "hus"], answer("", ANNOUNCE_EXACT))
    cases["phones_300"] = word2phone_input(["ord"], repeated_fields([(4, 0), (21, 2)], 150))
    cases["phones_1100"] = word2phone_input(["ord"], repeated_fields([(21, 2)], 1100))
    cases["nuclei_300"] = word2phone_input(["ord"], repeated_fields([(4, 0)], 300))
    # Parents and names of every kind, with one answer for all.
    mixed = bytearray([5])
    mixed += bytes([0, NO]) + wide("ˈhʉːˀs") + bytes([3]) + wide("hus")
    mixed += bytes([0, YES, 0])
    mixed += bytes([1, YES, 3]) + wide("house")
    mixed += bytes([2, 1])
    mixed += bytes([2, 2]) + wide("hej")
    mixed += bytes([2, 3]) + wide("kat")
    cases["mixed_words"] = bytes(mixed) + bytes([NO]) + answers(answer("k a t"), max_answers=16)
    return cases


def phoneme_word():
    texts = ["ˈhʉːˀs", "dɑnˀsk", "ˈkʰøːb̥m̩ˌhɑwˀn", "an" + "\u031a" * 30, "a" + "n\u02c0\u031a\u0325" * 5,
             "ˈˌˈˌ", "", ". .", "ˀˀ", "aːˀ", "a.b c\td\ne", "ɛlmnŋʁ", "ʁ" + "\u0301" * 20 + "a",
             "a" + "l" + "\u0300" * 15, "a" + "m" + "\u0300" * 16, "a" + "n" + "\u02b0" * 17,
             "\u0301\u0302a", "a\ud800n\udc00", "中文", "ˈ" * 100, "a" * 600]
    return {f"ipa_{i:02d}": bytes([i & 1]) + wide(text) for i, text in enumerate(texts)}


def jsonl():
    tree = ('{"features":{"xml:lang":"da-DK"},"daughters":[{"features":{"tag":"token","type":"text"},'
            '"daughters":[{"features":{"text":"hund"}}]},{"features":{"tag":"token","type":"punc"},'
            '"daughters":[{"features":{"text":"?"}}]}]}')
    lines = {
        "legal_len": '{"op":"legal_len","text":"Hej, verden!"}\n{"op":"legal_len","text":null}\n',
        "token": '{"op":"token","text":"abc1"}\n{"op":"token","text":""}\n{"op":"token","text":"\\ud800x"}\n',
        "read": '{"op":"read","reader":"xn","text":"1.234.567"}\n'
                '{"op":"read","reader":"xord","text":"21","out":"den"}\n'
                '{"op":"read","reader":"xmonth","text":null,"out":null}\n'
                '{"op":"read","reader":"nope","text":"1"}\n',
        "say_as": '{"op":"say_as","type":"cardinal","text":"-12,5","sep1":null,"sep2":null}\n'
                  '{"op":"say_as","type":"characters","text":"A1 b","out":"xyz"}\n'
                  '{"op":"say_as","type":null,"text":"1"}\n',
        "steps": '{"op":"steps","tree":' + tree + ',"steps":["token2word","word2phrase","word2phone"],'
                 '"lexicon":{"hund":"h u n ! d"}}\n',
        "steps_reordered": '{"op":"steps","tree":' + tree + ',"steps":["word2phone","token2word","token2word"]}\n',
        "errors": 'not json\n{"op":"fly"}\n[]\n{"op":"token"}\n{"op":"steps","tree":[],"steps":[]}\n'
                  '{"op":"steps","tree":{"features":{"a":1}},"steps":["x"]}\n',
        "blank_lines": '\n   \n\t\n{"op":"legal_len","text":"a"}\r\n\n',
        "deep_tree": '{"op":"steps","tree":' + '{"daughters":[' * 600 + '{}' + ']}' * 600 + ',"steps":[]}\n',
        "bad_utf8": b'{"op":"legal_len","text":"\xc3\x28"}\n{"op":"token","text":"\xff"}\n',
        "no_newline": '{"op":"legal_len","text":"slut"}',
    }
    return {name: (text if isinstance(text, bytes) else text.encode()) for name, text in lines.items()}


def ssml():
    speak = '<speak xml:lang="da-DK">{}</speak>'
    docs = {
        "plain": speak.format("Kom du 3. maj?"),
        "markup": speak.format('Han <sub alias="Dansk 3. plads">DK3</sub> sagde <break time="500ms"/> '
                               '<phoneme ph="ˈhʉːˀs">hus</phoneme>.'),
        "say_as": speak.format('<say-as interpret-as="cardinal">-12,5</say-as> og '
                               '<say-as interpret-as="ordinal">3.</say-as> og '
                               '<say-as interpret-as="characters">AB1</say-as> '
                               '<say-as interpret-as="date">1.2.3</say-as>'),
        "languages": speak.format('hej <lang xml:lang="en-US">hello <s>world</s></lang> '
                                  '<voice xml:lang="sv-SE">hej</voice>'),
        "paragraphs": speak.format('<p><s>En.</s><s>To?</s></p>mellem<p xml:lang="en-GB">three</p>'),
        "declaration": '<?xml version="1.0" encoding="UTF-8"?>\n' + speak.format("kl. 10 nr. 5 ca"),
        "references": speak.format("&lt;&amp;&#65;&#x1F642;&quot;"),
        "cdata": speak.format("<![CDATA[a < b]]> <!-- note --> <?pi x?>"),
        "doctype": '<!DOCTYPE speak [<!ENTITY e "x">]><speak>&e;</speak>',
        "wrong_root": "<talk>hej</talk>",
        "unclosed": "<speak>hej <s>der</speak>",
        "break_bad_time": speak.format('<break time="fast"/>'),
        "sub_no_alias": speak.format("<sub>x</sub>"),
        "phoneme_alphabet": speak.format('<phoneme alphabet="x-sampa" ph="hus">hus</phoneme>'),
        "nested_sub": speak.format('<sub alias="a"><b>x</b></sub>'),
        "deep": "<speak>" + "<voice>" * 300 + "dybt" + "</voice>" * 300 + "</speak>",
        "bad_utf8": b"<speak>\xc3\x28</speak>",
        "bom": "\ufeff" + speak.format("hej"),
        "empty": "",
    }
    return {name: (doc if isinstance(doc, bytes) else doc.encode()) for name, doc in docs.items()}


# ---- normalise (targets/normalise.cpp) ---------------------------------------

N_FROM_TABLES, N_RAW_UNITS, N_ENDS, N_SAY_AS, N_ADDRESS = 1, 2, 4, 8, 16
N_SAY_AS_TYPES = ["date", "time", "telephone", "currency", "measure", "fraction", "address"]
N_FORMATS = ["", "dmy", "mdy", "ymd", "dm", "md", "my", "y", "m", "d", "yy", "x"]


def normalise_input(text, flags=N_ENDS, say_as=None, format_=""):
    """Flags, a say-as type and a format, the first character's number, then the text."""
    head = bytes([flags, N_SAY_AS_TYPES.index(say_as) if say_as else 0, N_FORMATS.index(format_), 0])
    if flags & N_RAW_UNITS:
        return head + b"".join(unit(u) for u in utf16_units(text))
    return head + text.encode("utf-8")


def normalise():
    texts = {
        "must_show": "Nytårsaften er den 31. december 2023, kl. 23.59, og 3,5 % af de 1.250 gæster betalte "
                     "299,95 kr. for menuen, f.eks. Jürgen fra Köln.",
        "dates": "den 3. maj, 24/12-2023, 24.12.2023, 2023-12-24, den 24/12, 3.-5. maj, jan. 2024",
        "years": "i 1990 og fra 1805 til 1900, 1990'erne, 70'erne, 1800-tallet, 1990-95",
        "times": "kl. 18.00, kl. 9, 10:30, 14.45, kl. 9.05, kl. 10-12, 10.00-12.00",
        "money": "299,95 kr. kr. 50 $10 5 € DKK 100 0,50 kr. 299,- kr. 3,5 mio. kr. pr. m²",
        "units": "-5 grader, 20 °C, 5 km/t, 100 m², 250 ml, 1½ time, ½ kg, 3/4 liter, 10²",
        "phones": "+45 12 34 56 78, tlf. 70102030, ring på 3305 0809",
        "addresses": "info@dr.dk og www.dr.dk/nyheder og https://gnu.org/licenses/gpl-3.0.html.",
        "abbreviations": "f.eks. bl.a. osv. dvs. ca. nr. 5 tlf. mht. jf. hhv. evt. pga. inkl. s. 12 d. 3. fx",
        "names": "H.C. Andersen, Christian IV, Margrethe 2., Pave Johannes Paul II",
        "letters": "Jürgen Müller bor i Köln, Straße, Łódź, Mu\u0308ller, Москва, Αθήνα, 北京",
        "symbols": "Jensen & Co, § 3, §§ 3-5, 2 + 2 = 4, 3 × 4, «Hej» – sagde han… ✓ \U0001F600",
        "long_number": "1" * 200,
        "dotted": "4.2.12 192.168.1.1 2.06 1.000.000",
        "abbreviations_only": "f.eks. " * 100,
        "dates_only": "24.12.2023 " * 100,
        "sentence_end": "Vi ses kl. 10. Hej. Han fik 3. Det var den 3. Derefter",
    }
    seeds = {name: normalise_input(text) for name, text in texts.items()}
    seeds["not_ending"] = normalise_input(texts["must_show"], flags=0)
    raw = bytes([N_RAW_UNITS | N_ENDS, 0, 0, 0]) + b"".join(
        unit(u) for u in [0xD800, ord("x"), ord(" "), ord("3"), 0xDC00, ord(" "), 0x00BD, ord("1"), 0x0301])
    seeds["raw_units"] = raw
    seeds["address_mode"] = normalise_input("Vestergade 12, 2. th., 1456 København K", flags=N_ADDRESS)
    seeds["tables"] = bytes([N_FROM_TABLES | N_ENDS, 0, 0, 0]) + bytes(range(256))
    seeds["tables_blanks"] = bytes([N_FROM_TABLES, 0, 0, 0]) + b"".join(unit(0x8000 | i * 7) for i in range(300))
    say_as = [("date", "dmy", "24/12/2023"), ("date", "mdy", "12/24/2023"), ("date", "my", "12/1990"),
              ("time", "", "10:30"), ("time", "", "0905"), ("telephone", "", "+45 12 34 56 78"),
              ("currency", "", "299,95 kr."), ("currency", "", "50"), ("measure", "", "5 km"),
              ("fraction", "", "3/4"), ("address", "", "Vestergade 12, 2. th.")]
    for i, (kind, fmt, text) in enumerate(say_as):
        seeds[f"say_as_{i:02d}_{kind}"] = normalise_input(text, flags=N_SAY_AS, say_as=kind, format_=fmt)
    return seeds

def c_api_input(text, fmt=1, jobs=1, flags=0, entries=(), runs=((0, 0),)):
    """Format (0 table, 1 ipa, 2 json), jobs (1 or 2), flags (1 SSML, 2
    messages, 4 verbose), lexicon entries, runs (kind: 0 text to a callback,
    1 lines to a callback, 2 text kept, 3 lines kept; the callback's stop
    count, 0 never), the text."""
    out = bytearray([fmt, jobs - 1, flags, len(entries)])
    for word, pron in entries:
        for part in (word.encode(), pron.encode()):
            out += bytes([len(part)]) + part
    out += bytes([len(runs) - 1])
    for kind, stop in runs:
        out += bytes([kind, stop])
    return bytes(out + (text if isinstance(text, bytes) else text.encode()))


def c_api():
    every_run = ((0, 0), (1, 0), (2, 0), (3, 0), (1, 2), (0, 1))
    lines = "Kom du 3. maj?\n\n   \n...\nHej med dig. Farvel!\n"
    return {
        "road_ipa": c_api_input("Kom du 3. maj?", runs=every_run),
        "lines_table": c_api_input(lines, fmt=0, runs=every_run),
        "lines_json_two_jobs": c_api_input(lines * 20, fmt=2, jobs=2, runs=every_run),
        "entries": c_api_input("kom du maj", entries=(("kom", "k C1 m !"), ("maj", "m A1 j !"))),
        "bad_entry": c_api_input("du", entries=(("du", "d u9"),)),
        "entry_with_tab": c_api_input("du", entries=(("d\tu", "d u1"),)),
        "entry_with_line_feed": c_api_input("du", entries=(("du", "d u1\nx"),)),
        "ssml": c_api_input('<speak>Ring <say-as interpret-as="digits">112</say-as><break time="2s"/></speak>',
                            fmt=2, flags=6, runs=every_run),
        "ssml_forced_bad": c_api_input("<p>hej", flags=1, runs=every_run),
        "bad_utf8_line": c_api_input(b"du\ndu \xff du\nhej\n", runs=every_run),
        "long_line": c_api_input(("hej med dig " * 2000) + "\nfarvel", runs=((1, 0), (3, 0))),
        "verbose_passed_over": c_api_input("Hej ½ ö kg.", flags=6, runs=every_run),
        "bom": c_api_input("\ufeffdu\n\ufeff\n", runs=every_run),
        "empty": c_api_input("", runs=every_run),
    }


TARGETS = {
    "segment_walk": segment_walk, "readers": readers, "tree_steps": tree_steps, "word2phone": word2phone,
    "phoneme_word": phoneme_word, "jsonl": jsonl, "ssml": ssml, "normalise": normalise, "c_api": c_api,
}


def main(names):
    for name in names or TARGETS:
        folder = CORPUS / name
        folder.mkdir(parents=True, exist_ok=True)
        for old in folder.iterdir():
            old.unlink()
        for seed, data in TARGETS[name]().items():
            (folder / seed).write_bytes(data)
        print(f"{name}: {len(list(folder.iterdir()))} seeds")


if __name__ == "__main__":
    main(sys.argv[1:])
