# wrong: puts helper's line after main's line that calls it
# fails: Your prediction is exactly
# says: must call helper() first
prediction = """setting up
this file is __main__
main starts
helper gives 2
helper runs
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
