# Print a name badge: HELLO, then my name is, then a name, each on a line of its own.
