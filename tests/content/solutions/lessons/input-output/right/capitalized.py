# right: tidies the answer before using it
color = input("Favorite color: ").strip()
print(color.capitalize() + " is a beautiful color!")
