# right: the methods called inside the braces
message = "  learning PYTHON is fun  "
print(f"I say: {message.strip().title()}.")
