# right: a longer loop name, >= 4, nothing printed
words = ["tree", "sky", "river", "sun"]
capitals = [word.upper() for word in words]
long_words = [word for word in words if len(word) >= 4]
