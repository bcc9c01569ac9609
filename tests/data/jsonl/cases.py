#!/usr/bin/env python3
"""Writes requests.jsonl and expected.jsonl for the `nlpda jsonl` check.

Every expected answer below is worked out by hand from the module's documented
behaviour and written here, never copied from the program's output. Run this
after changing a case: python3 tests/data/jsonl/cases.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# (request line, expected answer line or None for "no answer")
CASES = []


def dump(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def case(request, answer):
    CASES.append((dump(request).encode(), dump(answer).encode()))


def raw(request_line, answer):
    """A request line given as it stands (not JSON, or bytes JSON cannot hold)."""
    line = request_line if isinstance(request_line, bytes) else request_line.encode()
    CASES.append((line, dump(answer).encode()))


def blank(line):
    CASES.append((line.encode(), None))


def error(message):
    return {"error": message}


def node(features=None, daughters=None):
    return {"features": features or {}, "daughters": daughters or []}


def text_node(text):
    return node({"text": text})


def token(kind, text, extra=None, words=()):
    features = {"tag": "token", "type": kind}
    features.update(extra or {})
    return node(features, [text_node(text)] + list(words))


def word(features, syllables=()):
    return node(dict({"tag": "word"}, **features), list(syllables))


def syllable(tone, *phones):
    return node({"tag": "syllable", "tone": tone}, [node({"tag": "phone", "name": p}) for p in phones])


def input_tree(tree):
    """A request tree: the same shape, empty lists and objects left out."""
    out = {}
    if tree["features"]:
        out["features"] = tree["features"]
    if tree["daughters"]:
        out["daughters"] = [input_tree(d) for d in tree["daughters"]]
    return out


DA = {"xml:lang": "da-DK"}

# ---- legal length: how much text the module claims -------------------------
for text, result in [
    ("", 0),
    (None, 0),
    ("Hej, verden!", 12),
    ("Mødet kl. 10:30 à 200 kr.", 25),
    ("12 ab", 5),
    ("5", 1),
    ("$", 1),
    ("€5", 2),
    ("-5", 2),
    ("abcödef", 3),
    ("xü", 1),
    ("Hej (", 4),          # the trailing opening mark is given back
    ("Hej (ö", 4),
    ("a((", 2),            # only one mark is given back
    ("a(", 1),
    ("ok\u201c", 2),
    ("(a", 2),
    ("\u2018a", 2),
    ("\u2019a", -1),       # U+2019 is no opening mark
    ("(", -1),
    ("((", -2),
    ("((a", -1),
    ("{{x", -1),
    ("(ö", -2),
    ("(€5", -1),
    (" a", -1),
    ("  ", -2),
    (",a", -1),
    ("-", -1),
    ("öabc", -1),
    ("ä", -1),
    ("a\u000b", 1),
    ("\U0001F600a", -2),   # a surrogate pair is two units of no class
    ("a\U0001F600", 1),
    ("[" * 2000, -2000),   # brackets inside a string are text, not nesting
]:
    case({"op": "legal_len", "text": text}, {"result": result})

# ---- tokenizer: one token off the front --------------------------------------
for text, length, kind in [
    ("", 0, 0),
    ("abc1", 3, 4),
    ("æbler", 5, 4),
    ("åÅx", 3, 4),
    ("123abc", 3, 1),
    ("...", 1, 2),
    ("$$", 1, 2),
    ("€€5", 1, 2),
    ("°C", 1, 2),
    ("℃", 1, 2),
    ("  \t\nx", 4, 3),
    ("ööabc", 2, 0),
    ("ÀÁÂÃÄ", 3, 4),
    ("a-b", 1, 4),
    ("½", 1, 0),
    ("§x", 1, 0),
    ("ÿ", 1, 0),
    ("\u000b\u000bA", 2, 0),
    ("中文 ", 2, 0),
    ("\U0001F600x", 2, 0),
]:
    case({"op": "token", "text": text}, {"length": length, "type": kind})

# ---- readers through the converter ------------------------------------------
def read(reader, text, result, out_after, out_before=""):
    request = {"op": "read", "reader": reader, "text": text}
    if out_before != "":
        request["out"] = out_before
    case(request, {"result": result, "out": out_after})


# cardinal "xn"
read("xn", "0", 0, "nul")
read("xn", "000", 0, "nul")
read("xn", "", -10, "")
read("xn", None, -10, "")
read("xn", "7", -10, None, out_before=None)
read("xn", "abc", 0, "")
read("xn", "007", 0, "syv")
read("xn", "-42", 0, "to en fyrre")
read("xn", "1000", 0, "en tusind")
read("xn", "1001", 0, "en tusind en")
read("xn", "2000000", 0, "to milion")
read("xn", "1000000000", 0, "en milliard")
read("xn", "1000000000000", 0, "en billion")
read("xn", "12345", 0, "tolv tusind tre hundrede en fem en fyrre")
read("xn", "1.234.567", 0, "en milion to hundrede en fire en tredive tusind fem hundrede en syv en tres")
read("xn", "123456789012345", 0,
     "en hundrede en tre en tyve billion fire hundrede en seks en halvtreds milliard "
     "syv hundrede en ni en firs milion tolv tusind tre hundrede en fem en fyrre")
read("xn", "1234567890123456", 0, "en to tre fire fem seks syv otte ni nul en to tre fire fem seks")
read("xn", "0001234567890123456", 0,
     "nul nul nul en to tre fire fem seks syv otte ni nul en to tre fire fem seks")
read("xn", "7", 0, "abc syv", out_before="abc")
read("xn", "7", 0, "abc syv", out_before="abc ")

# digits "xnd"
read("xnd", "12-34", 0, "en to tre fire")
read("xnd", "x", 0, "")
read("xnd", "", -10, "")
read("xnd", "x", -10, None, out_before=None)

# ordinal "xord"
for text, reading in [
    ("1", "første"), ("2", "anden"), ("3.", "tredje"), ("19", "nittende"), ("20", "tyvende"),
    ("21", "en en tyvende"), ("30", "tredivete"), ("75", "fem en halvfjersindstyvende"),
    ("100", "en hundredte"), ("101", "en hundrede første"), ("125", "en hundrede fem en tyvende"),
    ("200", "to hundredte"), ("1000", "en tusinde"), ("1001", "en tusind første"),
    ("1100", "en tusind en hundredte"), ("3000", "tre tusinde"), ("2000000", "to millionte"),
    ("2500000", "to milion fem hundrede tusinde"), ("1000000000", "en milliardte"),
    ("1000000000000", "en billionte"), ("0", "nul"), ("00", "nul"),
    ("1234567890123456", "en to tre fire fem seks syv otte ni nul en to tre fire fem seks"),
]:
    read("xord", text, 0, reading)
read("xord", "", -10, "")
read("xord", None, -10, "")
read("xord", "x", 0, "")
read("xord", "5", 0, "den femte", out_before="den")

# month "xmonth"
read("xmonth", "1", 0, "januar")
read("xmonth", "03", 0, "marts")
read("xmonth", "12", 0, "december")
read("xmonth", "0", 0, "")
read("xmonth", "13", 0, "")
read("xmonth", "abc", 0, "")
read("xmonth", "", -10, "")
read("xmonth", None, -10, "")
read("xmonth", "5", -10, None, out_before=None)

# a name the converter does not know: its own not-found code, out untouched
read("xfoo", "1", -12, "kept", out_before="kept")


# ---- say-as ------------------------------------------------------------------
def say_as(kind, text, result, out_after, out_before="", sep1="absent", sep2="absent"):
    request = {"op": "say_as", "type": kind, "text": text}
    if sep1 != "absent":
        request["sep1"] = sep1
    if sep2 != "absent":
        request["sep2"] = sep2
    if out_before != "":
        request["out"] = out_before
    case(request, {"result": result, "out": out_after})


say_as("cardinal", "-12,5", 0, "min tolv komma fem")
say_as("cardinal", "+3", 0, "plus tre")
say_as("cardinal", "3,05", 0, "tre komma nul fem")  # each leading zero of the fraction reads "nul"
say_as("cardinal", "3,00", 0, "tre komma nul nul")
say_as("cardinal", "-", 0, "min")
say_as("cardinal", "1.234,5", 0, "en tusind to hundrede en fire en tredive komma fem", sep1=None, sep2=None)
say_as("cardinal", "1,234.5", 0, "en tusind to hundrede en fire en tredive komma fem", sep1=".", sep2=",")
say_as("cardinal", "12", 0, "abc tolv", out_before="abc")
say_as("cardinal", "12abc", -1, "x", out_before="x")  # the splitter's failure, out untouched
say_as("ordinal", "7", 0, "syvende")
say_as("digits", "2024", 0, "to nul to fire")
say_as("characters", "A1 b", 0, "A en b")
say_as("characters", "  \t ", 0, "", out_before="xyz")
say_as("characters", "ab", 0, "a b", out_before="xyz")
say_as("date", "1", 0, "keep", out_before="keep")
say_as("", "1", -10, "")
say_as("cardinal", "", -10, "")
say_as(None, "1", -10, "")
say_as("cardinal", None, -10, "")
say_as("cardinal", "1", -10, None, out_before=None)

# ---- tree steps ----------------------------------------------------------------
# «Kom du 3. maj?» as the host builds it, through all three steps.
kom = word({"name": "Kom", "flag": "question", "break": "1"},
           [syllable("1", "k\u02b0", "\u0254", "m\u031a\u02c0")])
du = word({"name": "du", "flag": "question", "break": "1"},
          [syllable("0", "d\u0325", "u\u02d0")])
tre = word({"name": "tre", "flag": "question", "delay": "long", "break": "1"},
           [syllable("2", "\u02a6", "\u0281", "\u025b\u02d0\u02c0")])
maj = word({"name": "maj", "flag": "question", "delay": "long", "break": "1"})
sentence_in = node(DA, [token("text", "Kom"), token("text", "du"), token("digit", "3"),
                        token("punc", "."), token("text", "maj"), token("punc", "?")])
sentence_out = node(DA, [
    token("text", "Kom", words=[kom]),
    token("text", "du", words=[du]),
    token("digit", "3", words=[tre]),
    token("punc", "."),
    token("text", "maj", words=[maj]),
    token("punc", "?", extra={"flag": "question"}),
])
case({"op": "steps", "tree": input_tree(sentence_in), "steps": ["token2word", "word2phrase", "word2phone"],
      "lexicon": {"Kom": "k c1 m !", "du": "d u:", "tre": "t r E:2 !"}},
     {"tree": sentence_out, "lookups": ["Kom", "du", "tre", "maj"]})

# A substitution alias cut into letter words, a foreign token, phoneme markup
# and a question mark: the flag reaches only the words pass 1 has made.
markup_in = node(DA, [
    node({"tag": "sub", "alias": "Dansk 3. plads"}),
    token("text", "vandt"),
    token("text", "hello", extra={"xml:lang": "en-GB"}),
    node({"tag": "phoneme", "ph": "\u02c8h\u025bn.d\u0259n"}, [text_node("handen")]),
    token("punc", "?"),
])
markup_out = node(DA, [
    node({"tag": "sub", "alias": "Dansk 3. plads"}, [word({"name": "Dansk"}), word({"name": "plads"})]),
    token("text", "vandt", words=[word({"name": "vandt", "flag": "question"})]),
    token("text", "hello", extra={"xml:lang": "en-GB"}),
    node({"tag": "phoneme", "ph": "\u02c8h\u025bn.d\u0259n"}, [text_node("handen"), word({"name": "handen"})]),
    token("punc", "?", extra={"flag": "question"}),
])
case({"op": "steps", "tree": input_tree(markup_in), "steps": ["token2word"]},
     {"tree": markup_out, "lookups": []})

# Words the host made itself: one from the lexicon (two syllables, tone 2,
# stød), one from phoneme markup (no lookup), one foreign, one unknown to the
# lexicon and one without a name.
phones_in = node(DA, [
    word({"name": "handen"}),
    node({"tag": "phoneme", "ph": "\u02c8h\u025bn.d\u0259n"}, [text_node("handen"), word({"name": "handen"})]),
    word({"name": "hus", "xml:lang": "en-GB"}),
    word({"name": "ukendt"}),
    word({}),
])
phones_out = node(DA, [
    word({"name": "handen"}, [syllable("2", "h", "\u00e6\u02d0", "n\u031a\u02c0"),
                              syllable("0", "d\u0325", "\u0259", "n\u031a")]),
    node({"tag": "phoneme", "ph": "\u02c8h\u025bn.d\u0259n"}, [
        text_node("handen"),
        word({"name": "handen"}, [syllable("1", "h", "\u025b", "n\u031a"),
                                  syllable("0", "d", "\u0259", "n\u031a")])]),
    word({"name": "hus", "xml:lang": "en-GB"}),
    word({"name": "ukendt"}),
    word({}),
])
case({"op": "steps", "tree": input_tree(phones_in), "steps": ["word2phone"],
      "lexicon": {"handen": "h a:2 n ! -d @ n", "hus": "h u: s"}},
     {"tree": phones_out, "lookups": ["handen", "ukendt"]})

# Pauses: a comma gives "long", a break item gives "break" with its time and
# the full stop after it then changes nothing, the last word ends "long".
pauses_in = node(DA, [token("text", "hund"), token("text", "kat"), token("punc", ","), token("text", "mus"),
                      node({"tag": "break", "time": "300ms"}), token("punc", "."), token("text", "ja")])
pauses_out = node(DA, [
    token("text", "hund", words=[word({"name": "hund", "break": "1"})]),
    token("text", "kat", words=[word({"name": "kat", "delay": "long", "break": "1"})]),
    token("punc", ","),
    token("text", "mus", words=[word({"name": "mus", "delay": "break", "time": "300ms", "break": "1"})]),
    node({"tag": "break", "time": "300ms"}),
    token("punc", "."),
    token("text", "ja", words=[word({"name": "ja", "break": "1", "delay": "long"})]),
])
case({"op": "steps", "tree": input_tree(pauses_in), "steps": ["token2word", "word2phrase"]},
     {"tree": pauses_out, "lookups": []})

# Ten words of two vowels each: the count reaches 20 at the tenth with ten
# words listed, so the sixth gets "short"; the last gets "long".
names = ["abe", "bade", "dame", "fane", "gade", "hane", "kage", "lade", "mave", "nabo"]
long_in = node(DA, [word({"name": n}) for n in names])
long_out = node(DA, [word(dict({"name": n, "break": "1"},
                               **({"delay": "short"} if n == "hane" else {"delay": "long"} if n == "nabo" else {})))
                     for n in names])
case({"op": "steps", "tree": input_tree(long_in), "steps": ["word2phrase"]},
     {"tree": long_out, "lookups": []})

# Nothing to do: the tree comes back as it went in.
case({"op": "steps", "tree": {}, "steps": []}, {"tree": node(), "lookups": []})
case({"op": "steps", "tree": {"features": {"a": "1", "b": "2"}}, "steps": ["token2word"], "lexicon": {}},
     {"tree": node({"a": "1", "b": "2"}), "lookups": []})

# ---- faulty lines ----------------------------------------------------------------
raw("not json", error("not JSON: parse error at byte 2"))
raw('{"op":"token","text":"ab', error("not JSON: parse error at byte 25"))
raw(b'{"op":"token","text":"a\xff"}', error("not JSON: parse error at byte 24"))
raw('{"op":1e400}', error("not JSON: number overflow parsing '1e400'"))
blank("")
blank("   \t")
case({"text": "a"}, error('missing "op"'))
case({"op": "frobnicate"}, error('unknown op "frobnicate"'))
case({"op": 5}, error('"op" must be a string'))
case([1, 2], error("a request must be a JSON object"))
raw('"just a string"', error("a request must be a JSON object"))
case({"op": "legal_len", "text": 5}, error('"text" must be a string or null'))
case({"op": "legal_len"}, error('missing "text"'))
case({"op": "token", "text": None}, error('"text" must be a string'))
case({"op": "read", "text": "1"}, error('missing "reader"'))
case({"op": "read", "reader": None, "text": "1"}, error('"reader" must be a string'))
case({"op": "read", "reader": "xn", "text": "1", "out": 7}, error('"out" must be a string or null'))
case({"op": "say_as", "type": "cardinal", "text": "1", "sep1": [","]}, error('"sep1" must be a string or null'))
case({"op": "say_as", "text": "1"}, error('missing "type"'))
case({"op": "steps", "steps": []}, error('missing "tree"'))
case({"op": "steps", "tree": [], "steps": []}, error('"tree" must be an object'))
case({"op": "steps", "tree": {}}, error('missing "steps"'))
case({"op": "steps", "tree": {}, "steps": "token2word"}, error('"steps" must be an array'))
case({"op": "steps", "tree": {}, "steps": ["token2word", "fly"]}, error('unknown step "fly"'))
case({"op": "steps", "tree": {}, "steps": [7]}, error("a step must be a string"))
case({"op": "steps", "tree": {"features": {"tag": 1}}, "steps": []}, error('tree feature "tag" must be a string'))
case({"op": "steps", "tree": {"features": []}, "steps": []}, error('tree "features" must be an object'))
case({"op": "steps", "tree": {"daughters": {}}, "steps": []}, error('tree "daughters" must be an array'))
case({"op": "steps", "tree": {"daughters": [5]}, "steps": []}, error("a tree node must be an object"))
case({"op": "steps", "tree": {}, "steps": [], "lexicon": []}, error('"lexicon" must be an object'))
case({"op": "steps", "tree": {}, "steps": [], "lexicon": {"a": 1}}, error('lexicon entry "a" must be a string'))
raw("[" * 2000, error("nesting deeper than 1025 levels"))
raw('{"op":"legal_len","text":"x","extra":' + "[" * 1100 + "]" * 1100 + "}",
    error("nesting deeper than 1025 levels"))
# the stream goes on after every fault
case({"op": "legal_len", "text": "ok", "note": "unknown fields are ignored"}, {"result": 2})


def write(name, lines):
    with open(os.path.join(HERE, name), "wb") as f:
        for line in lines:
            f.write(line)
            f.write(b"\n")


write("requests.jsonl", [request for request, _ in CASES])
write("expected.jsonl", [answer for _, answer in CASES if answer is not None])
