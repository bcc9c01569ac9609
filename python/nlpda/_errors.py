"""What the package raises."""


class NlpdaError(RuntimeError):
    """A failure of the front end itself."""


class InputError(NlpdaError):
    """The text, markup, a lexicon or rules the front end was given is wrong.

    message: the whole message, "FILE:LINE:COLUMN: what" where there is a place;
    file: the file it names ("<text>" for a text, "<lexicon entries>" for
    entries given in memory), or ""; line and column: 1-based, 0 when not known.
    Under phonemize the line is the line's number in the list, from 1."""

    def __init__(self, message, file="", line=0, column=0):
        super().__init__(message)
        self.message = message
        self.file = file
        self.line = line
        self.column = column
