# right: the starter's comment kept
prediction = """
setting up
this file is __main__
main starts
helper runs
helper gives 2
the end
"""

# Write between the quotes above exactly what the program below prints, one line for each line it prints.
# Then run it and compare.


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
