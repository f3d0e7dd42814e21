# right: the total printed with + and str()
n = int(input("Up to: "))
result = 0
for k in range(1, n + 1):
    result += k
print("Sum: " + str(result))
