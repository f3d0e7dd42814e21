# right: name and reason in one sentence
print("Hi, I'm Priya and I want to learn Python to analyse data for my science class.")
