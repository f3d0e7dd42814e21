# right: a beginner's long version with the plan as comments and a counted listing
# My plan:
# 1. add_contact puts a name and a phone number in the book
# 2. find_contact looks a name up and gives back the phone number
# 3. show_contacts prints the whole book
# 4. main makes the book and uses the three functions


def add_contact(book, name, phone):
    book[name] = phone


def find_contact(book, name):
    phone = None
    for person in book:
        if person == name:
            phone = book[person]
    return phone


def show_contacts(book):
    number = 1
    for person in book:
        print(str(number) + ". " + person + " has phone number " + book[person])
        number = number + 1


def main():
    my_book = {}
    add_contact(my_book, "Mum", "0612345678")
    add_contact(my_book, "Dad", "0687654321")
    show_contacts(my_book)
    phone = find_contact(my_book, "Dad")
    print("Dad's phone number is " + phone)


if __name__ == "__main__":
    main()
