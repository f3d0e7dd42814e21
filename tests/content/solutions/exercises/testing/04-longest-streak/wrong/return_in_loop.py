# wrong: return best indented into the loop, so it stops after the first result
# fails: Counts a run of wins that lasts to the end
# says: expected 3
def longest_streak(results):
    best = 0
    current = 0
    for result in results:
        if result == "W":
            current += 1
        else:
            if current > best:
                best = current
            current = 0
        if current > best:
            best = current
        return best


print(longest_streak(["W", "W", "L", "W"]))
print(longest_streak(["L", "W", "W", "W"]))
