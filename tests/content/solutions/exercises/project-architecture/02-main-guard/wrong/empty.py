# wrong: writes no prediction
# fails: Your prediction is exactly
# says: Your prediction is empty
prediction = """
"""

print("setting up")


def helper():
    print("helper runs")
    return 2


def main():
    print("main starts")
    print("helper gives", helper())


def unused():
    print("nobody calls me")


print("this file is", __name__)
if __name__ == "__main__":
    main()
print("the end")
