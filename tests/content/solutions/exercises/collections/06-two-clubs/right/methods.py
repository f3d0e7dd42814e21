# right: the sets' methods, and f-strings
chess = set(input("Chess: ").split())
drama = set(input("Drama: ").split())
both = sorted(chess.intersection(drama))
only = sorted(chess.difference(drama))
print(f"Both: {' '.join(both)}")
print(f"Only chess: {' '.join(only)}")
print(f"In all: {len(chess.union(drama))}")
