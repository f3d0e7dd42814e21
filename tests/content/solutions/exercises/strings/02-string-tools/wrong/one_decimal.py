# wrong: 7.0 for :.2f
# fails: Your prediction
# says: two digits after the point
prediction = """
[Banana] 6
banana BANANA
Bonono
True False
False
Total: 7.0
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
