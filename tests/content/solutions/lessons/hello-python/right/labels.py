# right: labels and commas in print()
print("Name:", "Ravi")
print("Reason:", "I want a job as a programmer")
