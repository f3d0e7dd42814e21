# wrong: the compare added inside the loop, under the if, where it runs before current grows
# fails: Counts a run of wins that lasts to the end
# says: expected 3
# longest_streak(results) should return the longest run of wins, "W", in a row.
# It gives 0 for the second list below, where the answer is 3: Step through it, watch best and current.
def longest_streak(results):
    best = 0
    current = 0
    for result in results:
        if result == "W":
            if current > best:
                best = current
            current += 1
        else:
            if current > best:
                best = current
            current = 0
    return best


print(longest_streak(["W", "W", "L", "W"]))
print(longest_streak(["L", "W", "W", "W"]))
