# right: the account is made and changed inside a function; the balance kept under another name
class BankAccount:
    def __init__(self, owner, balance):
        self.owner = owner
        self.money = balance

    def deposit(self, amount):
        self.money += amount

    def withdraw(self, amount):
        self.money -= amount


def main():
    account = BankAccount("Alan", 40)
    account.deposit(60)
    account.withdraw(25)
    account.deposit(5)
    print("Balance of", account.owner + ":", account.money)


main()
