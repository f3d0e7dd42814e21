# wrong: writes helper's value as helper runs
# fails: Your prediction is exactly
# says: Once helper() has returned 2
prediction = """setting up
this file is __main__
main starts
helper runs
helper gives helper runs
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
