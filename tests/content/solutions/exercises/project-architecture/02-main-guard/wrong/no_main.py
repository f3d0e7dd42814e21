# wrong: thinks the main guard's block does not run
# fails: Your prediction is exactly
# says: so the main guard's block runs
prediction = """setting up
this file is __main__
the end"""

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
