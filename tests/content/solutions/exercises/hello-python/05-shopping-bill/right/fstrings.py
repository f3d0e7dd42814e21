# right: f-strings
print(f"Notebooks: {3 * 2.5}")
print(f"Pens: {2 * 1.2}")
print(f"Total: {3 * 2.5 + 2 * 1.2}")
