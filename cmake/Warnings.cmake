# Warnings are errors everywhere in our own code.
set(NLPDA_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wshadow -Wconversion -Wno-sign-conversion)
# The module and the utility library run inside someone else's process: no
# exceptions, no RTTI, nothing exported that we did not name.
set(NLPDA_LIBRARY_FLAGS -fno-exceptions -fno-rtti -fvisibility=hidden -fvisibility-inlines-hidden)
