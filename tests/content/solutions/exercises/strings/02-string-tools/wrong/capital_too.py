# wrong: thinks replace() swaps the capital B
# fails: Your prediction
# says: Look at the capital letters
prediction = """
[Banana] 6
banana BANANA
bonono
True False
False
Total: 7.00
It'S A Test
"""
# Write between the quotes above exactly what the program below prints, one line for each line it
# prints. Then run it and compare.

word = "  Banana  "
clean = word.strip()
print(f"[{clean}]", len(clean))
print(clean.lower(), clean.upper())
print(clean.replace("a", "o"))
print("nan" in clean, "Nan" in clean)
print(word.strip() == word)
price = 3.5
print(f"Total: {price * 2:.2f}")
print("it's a test".title())
