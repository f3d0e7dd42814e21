# right: title() first, strip() after, an exclamation mark
raw = "  learning PYTHON is fun  "
nice = raw.title()
nice = nice.strip()
print(f"My motto is: {nice}!")
