# right: a verbose beginner's version with a main() function
def average(a, b, c):
    # add the three numbers
    total = a + b + c
    # there are three numbers, so divide by 3
    answer = total / 3
    return answer


def main():
    result1 = average(90, 80, 70)
    print("My test scores average: " + str(result1))
    result2 = average(12, 15, 20)
    print("My ages average: " + str(result2))


main()
