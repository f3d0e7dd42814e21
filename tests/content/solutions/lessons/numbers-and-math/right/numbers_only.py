# right: the two results alone on one line
length = float(input())
width = float(input())
print(length * width, (length + width) * 2)
