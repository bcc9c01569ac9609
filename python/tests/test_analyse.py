# SPDX-License-Identifier: GPL-3.0-or-later
"""analyse: exactly the command line's JSON objects, each as the schema says."""

import json

import jsonschema
import pytest

import nlpda

SSML = ('<speak>Ring <say-as interpret-as="digits">112</say-as><break time="500ms"/> og spørg efter '
        '<sub alias="Hans Christian">H.C.</sub>, eller sig <phoneme ph="ˈhæj">hej</phoneme> på '
        '<lang xml:lang="en-GB">English</lang>. <p>Nyt afsnit ½.</p></speak>')
TEXTS = ["Kom du 3. maj?", "Hej ½. Æble ö kg!\n\nNyt afsnit.", SSML]


@pytest.fixture(scope="module")
def validator():
    schema = nlpda.schema()
    jsonschema.Draft202012Validator.check_schema(schema)
    return jsonschema.Draft202012Validator(schema)


@pytest.mark.parametrize("text", TEXTS)
def test_the_objects_of_the_json_output_each_valid(text, run_nlpda, validator):
    utterances = nlpda.analyse(text)
    assert utterances == [json.loads(line) for line in run_nlpda("--format", "json", "--", text).splitlines()]
    for utterance in utterances:
        validator.validate(utterance)
        assert utterance["schema"] == nlpda.SCHEMA_VERSION


def words_of(utterance):
    words = []

    def walk(item):
        if item["features"].get("tag") == "word":
            words.append(item["features"])
        for daughter in item["daughters"]:
            walk(daughter)

    walk(utterance["tree"])
    return words


def test_the_road_sentence():
    (utterance,) = nlpda.analyse("Kom du 3. maj?")
    assert (utterance["utterance"], utterance["text"], utterance["offset"], utterance["length"]) == (
        1, "Kom du 3. maj?", 0, 14)
    words = words_of(utterance)
    assert [word["name"] for word in words] == ["Kom", "du", "tredje", "maj"]
    assert all(word["flag"] == "question" for word in words)
    assert words[-1]["delay"] == "long"
    # The module's reading alone, as --no-normalise.
    (alone,) = nlpda.FrontEnd(normalise=False).analyse("Kom du 3. maj?")
    assert [word["name"] for word in words_of(alone)] == ["Kom", "du", "tre", "maj"]


def test_ssml_when_asked_or_when_it_begins_with_speak():
    assert nlpda.analyse("<speak>Hej</speak>")[0]["text"] == "Hej"
    assert nlpda.analyse("<p>Hej</p>")[0]["text"] == "<p>Hej</p>"
    with pytest.raises(nlpda.InputError, match="<speak>"):
        nlpda.analyse("<p>Hej</p>", ssml=True)


def test_every_key_the_objects_carry_is_in_the_schema(validator):
    schema = nlpda.schema()
    feature_keys = set(schema["$defs"]["features"]["properties"])
    seen = set()

    def walk(item):
        seen.update(item["features"])
        for daughter in item["daughters"]:
            walk(daughter)

    for text in TEXTS:
        for utterance in nlpda.analyse(text):
            assert set(utterance) <= set(schema["properties"])
            walk(utterance["tree"])
    assert seen <= feature_keys, seen - feature_keys


def test_the_line_objects_of_lines_mode_each_valid(validator):
    schema = nlpda.schema()
    line_validator = jsonschema.Draft202012Validator({**schema["$defs"]["line"], "$defs": schema["$defs"]},
                                                     resolver=jsonschema.RefResolver.from_schema(schema))
    output = nlpda.FrontEnd().render("Kom du 3. maj?\n\n...\n", format="json", lines=True)
    objects = [json.loads(line) for line in output.splitlines()]
    assert [obj["line"] for obj in objects] == [1, 2, 3] and objects[1]["utterances"] == []
    for obj in objects:
        line_validator.validate(obj)
