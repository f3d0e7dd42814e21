import sys

# Greet each name given as a command-line argument, or say how to use the program when there is none.
