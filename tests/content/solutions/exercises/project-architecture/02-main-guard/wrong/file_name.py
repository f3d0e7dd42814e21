# wrong: takes __name__ for the file's name
# fails: Your prediction is exactly
# says: always named __main__
prediction = """setting up
this file is main.py
main starts
helper runs
helper gives 2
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
