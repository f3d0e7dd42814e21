# wrong: puts the end before main()
# fails: Your prediction is exactly
# says: so the main guard's block runs
prediction = """setting up
this file is __main__
the end
main starts
helper runs
helper gives 2"""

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
