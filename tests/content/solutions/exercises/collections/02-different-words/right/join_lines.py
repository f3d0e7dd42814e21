# right: the words joined with line breaks, the count in an f-string
words = set(input().lower().split())
print(f"There are {len(words)} different words.")
if words:
    print("\n".join(sorted(words)))
