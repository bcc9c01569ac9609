# SPDX-License-Identifier: GPL-3.0-or-later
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

    def counted_from(self, first_line):
        """The same error for text whose first line is line first_line of the whole."""
        if self.line == 0 or first_line == 1:
            return self
        line = self.line + first_line - 1
        message = self.message
        before = f"{self.file}:{self.line}:"
        if message.startswith(before):
            message = f"{self.file}:{line}:" + message[len(before):]
        return InputError(message, self.file, line, self.column)
