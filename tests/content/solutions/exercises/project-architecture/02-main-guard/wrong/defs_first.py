# wrong: thinks the functions run where they are defined
# fails: Your prediction is exactly
# says: def only defines the functions
prediction = """setting up
helper runs
main starts
nobody calls me
this file is __main__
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
